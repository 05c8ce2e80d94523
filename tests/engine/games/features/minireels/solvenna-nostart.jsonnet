// The same without the sound that starts the little slots: "test/solvenna-nostart/config".
(import 'solvenna.libsonnet')('solvenna-nostart', ['LoopAmbient', 'LoopEnd', 'wildReelCollected'])

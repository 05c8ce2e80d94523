// Kastiloo with the little slots and all their sounds: "test/solvenna/config".
(import 'solvenna.libsonnet')('solvenna', ['LoopStart', 'LoopAmbient', 'LoopEnd', 'wildReelCollected'])

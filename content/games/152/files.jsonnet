// The egg, the castles and the colours are added here, so that games derived from the theme can bring free spins of
// their own.
(import 'kit/slot/slot.libsonnet').files((import 'game.libsonnet') + (import 'hatching.libsonnet') + (import 'castle.libsonnet') + (import 'colours.libsonnet'))

// The whole kit under one name: local kit = import 'kit/kit.libsonnet';
(import 'palette.libsonnet')
+ (import 'layout.libsonnet')
+ (import 'text.libsonnet')
+ (import 'shapes.libsonnet')
+ (import 'motion.libsonnet')
+ (import 'controls.libsonnet')
+ {
  sound: import 'sound.libsonnet',
  // For file names inside configurations. Output paths are always written with ".movie".
  movieExtension: std.extVar('movieExtension'),
}

// SDL sizes the canvas at the CSS size times what this returns, asking again at every resize.
// The game's own choice (engine/render/DrawingResolution.h) takes the place of the screen's
// density, which on a phone is more than its graphics can fill in time.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function() {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var canvas = Module['canvas'];
    var choose = Module['_runner_drawing_ratio'];
    if (!choose || !canvas || !canvas.clientWidth) return device;
    return choose(device, canvas.clientWidth, canvas.clientHeight);
  },
});

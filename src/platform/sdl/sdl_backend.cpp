// SDL backend: the real window, renderer and audio device.

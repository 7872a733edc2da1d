// Headless backend: virtual time, scripted input, recorded output.

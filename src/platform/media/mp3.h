// The music voice of the mixer, fed by the MP3 component (mp3.cpp). Called
// only from the render path, with the audio lock held.
#pragma once

// Adds the next frames of the playing track, times the playback level, into
// acc (interleaved stereo).
void musicVoiceMix(float* acc, int frames);
// Moves the playing track on by frames without decoding.
void musicVoiceSkip(int frames);

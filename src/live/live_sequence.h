// The live: one fixed sequence of sections on the song's music track, from
// the setup to the coins. The caller has set the song in the working
// recording (liveRecording.song) and runs the progress check afterwards.
#pragma once

void runLive();

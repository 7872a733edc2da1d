// The daily live: the chain of character, song and outfit select with a
// step back at each screen, then the pre-live sequence, the live and the
// progress check. Also the live start that the story lives share.
#pragma once

void runDailyLive();
// The pre-live sequence and the live of `song` with the selections of the
// save record; the live's outcome clears `story` (NO_STORY for a daily live).
void playLiveOfSong(int song, int story);

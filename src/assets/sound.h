// Sound effects: the one effect voice, fed from ".wav" entries of the
// archive. A new effect cuts the old one; the "効果音" switch silences
// effects while remembering which one is current, so a loop can resume.
// Every call into the platform's sound service goes through soundGuard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern int soundEnabled;                 // effects may sound (inverse of soundEffectsOff)
extern std::string currentSound;         // name of the effect last started, without ".wav"
extern int currentSoundLoops;            // the current effect was started looping
extern std::vector<uint8_t> soundImage;  // bytes of the current effect's entry, its own size
extern uint32_t lastSoundCall;           // tick of the last call into the sound service

// Plays name + ".wav" once (loop 0) or looping (loop 1); returns the entry's
// size, or 0 (reset pending, already current, missing entry).
int playSound(const char* name, int loop);
void stopSound();  // stops the current effect and forgets it
// stopSound, then playSound(name, 0): the effect starts again even when it
// is the current one.
void stopAndPlay(const char* name);
void soundGuard();  // keeps calls into the sound service at least 50 ms apart
void setSoundEnabled(int on);

// The sound effects' state at its start-up values.
void resetSoundState();

// Sound effects: ".wav" entries of the archive, one at a time, through the
// platform's effect voice. Each effect is read into a buffer of its own
// size, so no entry can overrun anything. A missing effect stays current by
// name (asking again does nothing until stopSound) but clears the loop flag,
// so switching effects off and on cannot bring back an earlier loop.
#include "assets/sound.h"

#include <cstdio>

#include "assets/archive.h"
#include "platform/platform.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"

int soundEnabled = 1;
std::string currentSound;
int currentSoundLoops = 0;
std::vector<uint8_t> soundImage;
uint32_t lastSoundCall = 0;

constexpr uint32_t SOUND_CALL_GAP_MS = 50;

void soundGuard() {
  // delayMs dispatches nothing, so no message can re-enter a sound call here.
  uint32_t elapsed = plat::tickMs() - lastSoundCall;
  if (!quitting && elapsed < SOUND_CALL_GAP_MS) plat::delayMs(SOUND_CALL_GAP_MS - elapsed);
  lastSoundCall = plat::tickMs();
}

static void reportMissing(const char* name) {
  std::string text = std::string(name) + ".wav not found!";
  showErrorBox("File Error", text.c_str());
}

int playSound(const char* name, int loop) {
  if (dataResetPending) return 0;
  if (currentSound == name) return 0;
  stopSound();
  currentSound = name;
  std::string entry = currentSound + ".wav";
  int size = findEntry(entry.c_str());
  if (size < 0 || !readFoundEntry(soundImage)) {
    soundImage.clear();
    currentSoundLoops = 0;
    if (size < 0) reportMissing(name);
    return 0;
  }
  currentSoundLoops = loop ? 1 : 0;
  if (soundEnabled) {
    soundGuard();
    plat::playSoundMemory(soundImage.data(), soundImage.size(), currentSoundLoops != 0, name);
  }
  return size;
}

void stopSound() {
  if (!currentSound.empty()) {
    soundGuard();
    plat::stopSoundMemory();
  }
  currentSound.clear();
}

void stopAndPlay(const char* name) {
  stopSound();
  playSound(name, 0);
}

void setSoundEnabled(int on) {
  on = on ? 1 : 0;
  if (on == soundEnabled) return;
  soundEnabled = on;
  if (!on) {
    soundGuard();
    plat::stopSoundMemory();
  } else if (!currentSound.empty() && currentSoundLoops) {
    soundGuard();
    plat::playSoundMemory(soundImage.data(), soundImage.size(), true, currentSound.c_str());
  }
}

void resetSoundState() {
  soundEnabled = 1;
  currentSound.clear();
  currentSoundLoops = 0;
  soundImage.clear();
  lastSoundCall = 0;
}

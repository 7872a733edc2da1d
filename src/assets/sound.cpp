// Sound effects (first version: state only).
#include "assets/sound.h"

int soundEnabled = 1;
std::string currentSound;
int currentSoundLoops = 0;
std::vector<uint8_t> soundImage;
uint32_t lastSoundCall = 0;

int playSound(const char*, int) { return 0; }
void stopSound() { currentSound.clear(); }
void soundGuard() {}
void setSoundEnabled(int on) { soundEnabled = on != 0; }

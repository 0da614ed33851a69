/*
 * Lays out a music row and a sound row, and ties their switches to the handlers of the caller's
 * AudioSwitches, which also keeps the buttons.
 */
#include "scenes/screens/audio_switches.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

ui::Button& addRow(Node panel, const std::string& name, std::string emoji, float down) {
  ui::Image& row = addImage(panel, name + "Row", wellSprite(), top(0, down).sized(600, 122));
  addEmoji(row, std::move(emoji), left(70, 0).sized(76));
  addText(row, name, left(250, 0).sized(230, 80), 52, ui::anchor::left);
  return addSwitch(row, name, right(125, 0));
}

}  // namespace

void addAudioSwitches(Node panel, AudioSwitches& switches) {
  // Rows are 122 high and centred at 165 and 305, so they span 104 to 226 and 244 to 366.
  switches.Music_b = onClick(addRow(panel, "Music", "🎵", 165), switches, &AudioSwitches::music_handle);
  switches.Sounds_b = onClick(addRow(panel, "Sound", "🔊", 305), switches, &AudioSwitches::Sound_handle);
}

}  // namespace brindlemoor::scenes

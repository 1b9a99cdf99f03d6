#pragma once
// Volume levels of the options (0..10) as mixer decibels: 20 log10(level x factor / 10), and
// -144 dB (silence) for level 0. The system settings record applies the saved levels with it.
namespace Morvane {

float Linear2Decibel(int level, float factor);

}  // namespace Morvane

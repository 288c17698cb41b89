// The music loop: eight bars of eighth notes at 104 beats a minute, one chord a bar;
// the marimba arpeggiates the chord (a second pattern in bars 5 to 8), the bass plays
// the root on beats 1 and 3, the shaker the off-beats.
#include <cmath>

#include "content/audio/GameSounds.h"

using namespace engine;

namespace {

struct Chord {
  int bass;      // semitones from C3
  int tones[3];  // semitones from C5
};

constexpr Chord kChords[8] = {{0, {0, 4, 7}}, {-3, {-3, 0, 4}}, {-7, {-7, -3, 0}}, {-5, {-1, 2, 7}},
                              {0, {0, 4, 7}}, {-3, {-3, 0, 4}}, {2, {2, 5, 9}},    {-5, {-1, 2, 7}}};
// Which chord tone each eighth plays (3: the lowest an octave up; -1: rest).
constexpr int kFirstHalf[8] = {0, 1, 2, 1, 3, 2, 1, -1};
constexpr int kSecondHalf[8] = {3, 2, 1, 2, 0, -1, 1, 2};

float Ratio(int semitones) { return std::exp2(semitones / 12.0f); }

}  // namespace

MusicLoop MakeGameMusic() {
  MusicLoop loop;
  loop.stepSeconds = 60.0f / 104 / 2;
  loop.steps = 8 * 8;
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = kChords[bar];
    const int* pattern = bar < 4 ? kFirstHalf : kSecondHalf;
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int step = bar * 8 + eighth;
      if (eighth == 0 || eighth == 4)
        loop.notes.push_back({step, int(Instrument::Bass), Ratio(chord.bass), eighth == 0 ? 1.0f : 0.8f});
      if (eighth % 2 == 1) loop.notes.push_back({step, int(Instrument::Shaker), 1, 0.6f});
      const int tone = pattern[eighth];
      if (tone < 0) continue;
      const int semitones = tone == 3 ? chord.tones[0] + 12 : chord.tones[tone];
      loop.notes.push_back({step, int(Instrument::Marimba), Ratio(semitones), eighth % 4 == 0 ? 0.75f : 0.55f});
    }
  }
  return loop;
}

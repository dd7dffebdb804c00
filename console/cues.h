#pragma once
// The console's cue sounds: WAV files in the folder "sound" of the program folder, made at build
// time by tools/cuegen. The build takes its list of files from this header: every quoted file
// name below (tools/CMakeLists.txt).

namespace cues {

inline constexpr const char* whistle = "2.wav";
inline constexpr const char* periodHorn = "yes.wav";
inline constexpr const char* shotClockHorn = "24s.wav";
inline constexpr const char* bell = "puase.wav";
inline constexpr const char* twoTone = "comm.wav";
inline constexpr const char* onePoint[2] = {"nbajinfa01.wav", "nbajinfa02.wav"};

// The sets of the cue buttons, each played through in turn.
inline constexpr const char* offence[4] = {"nbajin01.wav", "nbajin02.wav", "nbajin03.wav", "nbajin04.wav"};
inline constexpr const char* defence[4] = {"nbafan01.wav", "nbafan02.wav", "nbafan03.wav", "nbafan04.wav"};
inline constexpr const char* arena[4] = {"nbaall01.wav", "nbaall02.wav", "nbaall03.wav", "nbaall04.wav"};
inline constexpr const char* urgent[4] = {"nbalast01.wav", "nbalast02.wav", "nbalast03.wav", "nbalast04.wav"};
inline constexpr const char* highlight[4] = {"nbajz01.wav", "nbajz02.wav", "nbajz03.wav", "nbajz04.wav"};

}  // namespace cues

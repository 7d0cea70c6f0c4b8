// The settings keys and value names of the shell (the key texts are the settings tree's own).
#pragma once

namespace velk::shell
{

inline constexpr const char* kWindowsKey = "SOFTWARE\\Halvex AB\\Velk Windows";
inline constexpr const char* kTracesKey = "SOFTWARE\\Halvex AB\\Velk Traces";
inline constexpr const char* kPcmKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";
inline constexpr const char* kFileKey = "File"; // below the base path

inline constexpr const char* kVelkMaximized = "Velk Maximized";
inline constexpr const char* kVelkWidth = "Velk Width";
inline constexpr const char* kVelkHeight = "Velk Height";
inline constexpr const char* kTracesEnabled = "Traces enabled";
inline constexpr const char* kVelkTracesEnabled = "Velk Traces enabled";
inline constexpr const char* kTracesType = "Traces type";
inline constexpr const char* kPcmActive = "Active";
inline constexpr const char* kProductionMode = "Production Mode";

// The terminal type that never touches the PCM link's settings: remote over IP.
inline constexpr int kRemoteOverIp = 2;

} // namespace velk::shell

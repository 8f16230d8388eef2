#pragma once
// The timed event's window, a constant of the build: the main menu offers the event and the event
// screen counts down against the same start and length.
namespace game::event_calendar {

inline constexpr const char* kStart = "2026/08/16 12:00:00";  // local time
inline constexpr double kDays = 9.9999;                        // ends 8.64 s short of ten days

}  // namespace game::event_calendar

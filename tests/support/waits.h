#pragma once
// How long a test waits for what it expects: a deadline that a machine busy with other work
// still meets. A wait ends as soon as its condition holds, so the deadline costs nothing then.
namespace waits {

constexpr int Deadline = 20000; // ms
// How long a whole scenario of several such waits may run before the test gives up on it.
constexpr int ScenarioLimit = 3 * Deadline;

} // namespace waits

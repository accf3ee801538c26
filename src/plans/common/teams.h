#pragma once
// Teams of the doubles modes: two consecutive name slots of the group record.
#include <QString>

// Slots a and b joined by " / ", nothing trimmed or left out.
QString teamName(int a, int b);
// The same, but " / " alone when the first slot is empty (the standings of the split doubles).
QString teamNameOrPlaceholder(int a, int b);

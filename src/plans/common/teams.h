#pragma once
// Teams of the doubles modes: two consecutive name slots of the group record.
#include <QString>

// Slots a and b joined by " / ", nothing trimmed or left out.
QString teamName(int a, int b);

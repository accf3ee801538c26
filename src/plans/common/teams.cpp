#include "teams.h"

#include "data/shared_data.h"

QString teamName(int a, int b)
{
    return Gruppe.Namen(a).text() + QStringLiteral(" / ") + Gruppe.Namen(b).text();
}

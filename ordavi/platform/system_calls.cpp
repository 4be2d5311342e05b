#include "platform/system_calls.h"

bool failWith(SystemError* error, int errnoValue)
{
    if (error)
        *error = systemErrorOf(errnoValue);
    return false;
}

#pragma once

// Sets a line rate that has no standard speed constant (14400 baud for the trailer test sender).
bool setCustomBaud(int fd, int baud);

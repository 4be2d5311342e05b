#pragma once

// What the driving editors keep from one opening to the next for the rest of the run.
struct DrivingSession
{
    int generator_typ = 0;   // the kind of the last generator that completed; 0 after a cancel
    int tabellen_quelle = 0; // 0: the programmable table; 1 to 4: a read-back table of the RAM
    int fs_vorgabe_code = 0; // the start and top speed preset that Pre_Fahrstufen shows (1 to 5)
};

#pragma once

#include "app/context.h"

// The read button reads the decoder into emptied tables, so that nothing of the list before
// outlives the read: no description the new list does not give, no value typed, no speed table
// taken over. A read that brings no image replaces nothing, and the table goes on holding the
// list the window shows, as after any other read that failed.

// What the button empties: the CV tables, the lines of the list files and a taken-over speed table.
struct TablesBeforeRead
{
    CvTable table;
    CvTable tableB;
    IndexedArray<QString, 0, 550> lines;
    bool takenOver = false;
};

TablesBeforeRead tablesBeforeRead(const Context& ctx);

// Empties the tables for the button's read, and what the last read-back and write-all left.
void emptyTablesForRead(Context& ctx);

// Puts back what the button emptied, after its read brought no image.
void putBackTables(Context& ctx, const TablesBeforeRead& before);

/*
 * Takes a snapshot of the editor's CV tables, list-file lines and taken-over flag, empties them
 * for the read button's read, and restores the snapshot. Take the snapshot before emptying, and
 * pass it to putBackTables only after a read that brought no image.
 */
#include "main/tables_before_read.h"

TablesBeforeRead tablesBeforeRead(const Context& ctx)
{
    const EditorState& editor = ctx.editor;
    return {editor.cv_tabelle, editor.cv_tabelle_b, editor.listen_zeilen, editor.fahrstufen_uebernommen};
}

void emptyTablesForRead(Context& ctx)
{
    EditorState& editor = ctx.editor;
    for (int i = 0; i <= 500; ++i)
        editor.listen_zeilen[i].clear();
    editor.cv_tabelle.clear();
    editor.cv_tabelle_b.clear();
    editor.fahrstufen_uebernommen = false;
    // The read-back and send lists are emptied as well, but they are not in the snapshot, so
    // putBackTables leaves them empty.
    ctx.link.cv_rueckgelesen.fill(QString());
    editor.cv_sende_liste.fill(QString());
    editor.timer4_sperre = false;
}

void putBackTables(Context& ctx, const TablesBeforeRead& before)
{
    EditorState& editor = ctx.editor;
    editor.cv_tabelle = before.table;
    editor.cv_tabelle_b = before.tableB;
    editor.listen_zeilen = before.lines;
    editor.fahrstufen_uebernommen = before.takenOver;
}

/*
 * Stores a callback that refills the CV table's descriptions and replays it after a change of
 * language. The replay runs only while listen_zeilen still equals the snapshot taken when the
 * callback was stored.
 */
#include "readout/description_again.h"

#include "app/texts_by_number.h"

void rememberDescriptions(Context& ctx, DescribeAgain again)
{
    ctx.editor.describeAgain = std::move(again);
    ctx.editor.describedLines = ctx.editor.listen_zeilen;
}

bool describeTableAgain(Context& ctx)
{
    EditorState& editor = ctx.editor;
    // Any change to listen_zeilen since rememberDescriptions makes the stored callback stale.
    if (!editor.describeAgain || editor.listen_zeilen != editor.describedLines)
        return false;
    // A copy: reading again may put back the editor state it was remembered in.
    const DescribeAgain again = editor.describeAgain;
    // Snapshot so the reread cannot change the values or readings; columns 2, 15 and 16 of every
    // row are put back.
    const CvTable before = editor.cv_tabelle;
    const QStringList messages = again(ctx);
    for (int row = 0; row < CvTable::rows; ++row) {
        for (const int column : {2, 15, 16})
            editor.cv_tabelle(row, column) = before(row, column);
    }
    // Resnapshot after the reread, so a later language change still finds the lines equal.
    editor.describedLines = editor.listen_zeilen;
    if (!messages.isEmpty())
        showMessage(ctx, messages.join(QStringLiteral("\r\n\r\n")));
    return true;
}

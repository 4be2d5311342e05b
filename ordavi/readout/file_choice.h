#pragma once

#include <QString>

// What the choice of a decoder's description files depends on, taken from the image just read.
struct DecoderKey
{
    int decoder_typ = 0;
    int decoder_sublevel = 0;
    int firmware_nr = 0;
    int variante = 0;
    int xt_version = 0;
    int listen_version = 0;
    int sprach_index = 1;
    // The memory layout whose image bytes 1 and 2 add up to 184 (versionMessage 299).
    bool layout299 = false;
};

// The explanation file of a decoder. An empty `file` means that no file fits at all.
struct ExplanationChoice
{
    QString file;
    // The file that holds the CV160 block; empty when this decoder names none.
    QString second;
    // The decoder information box shows the file (the families with files per language).
    bool showInInfo = false;
    // The program has no explanation file for this firmware; the user is told before the
    // nearest file of the family is read.
    bool firmwareRefused = false;
    // Taken from the tables of the other readers of the family's files, because the choice of
    // a read has no rule for this combination.
    bool borrowed = false;
};

// The standard CV list of a decoder. An empty `file` means that no list fits at all.
struct StandardListChoice
{
    QString file;
    // The list appended from CV160 on; empty when this decoder names none.
    QString second;
    bool borrowed = false;
};

ExplanationChoice chooseExplanationFile(const DecoderKey& key);
StandardListChoice chooseStandardList(const DecoderKey& key);

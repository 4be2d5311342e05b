#pragma once

#include <QString>

// The files that the program reads under one German name for every language, read in the user's
// language where the program folder holds that language's form of them.

// The chosen language's form of a German file name ("CV_exp_v1_5.txt" is "CV_exp_v1_5_FR.txt" in
// French) when that file is there, the German name otherwise.
QString inLanguageWhereShipped(const QString& germanName, int sprach_index);

// The German name of a file name that inLanguageWhereShipped may have given: the name without the
// language letters before its ending.
QString germanNameOf(const QString& name);

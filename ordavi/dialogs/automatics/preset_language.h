#pragma once

#include <QString>

// A preset load reads its files in the user's language where the program folder holds them: the
// chosen language's form of a German file name ("CV_exp_v1_5.txt" is "CV_exp_v1_5_FR.txt" in
// French) when that file is there, the German name otherwise.
QString inLanguageWhereShipped(const QString& germanName, int sprach_index);

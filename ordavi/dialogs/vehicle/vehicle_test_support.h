#pragma once

#include "link/link_fixture_test_support.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QList>
#include <initializer_list>
#include <utility>

// The vehicle dialogs over a simulated MV08 decoder (LinkTest: message n reads "M<n>", caption n
// "C<n>").
class VehicleTest : public LinkTest
{
  protected:
    // Current values of the CV table, (CV, text).
    void table(std::initializer_list<std::pair<int, const char*>> values)
    {
        for (const auto& [cv, text] : values)
            ctx.editor.cv_tabelle(cv, 2) = QString::fromUtf8(text);
    }

    // What the module sees of the CV writes (CV, value), one after the other: the identification,
    // the write command and the frame CV - 1, value, check byte.
    static QList<QByteArray> cvWrites(const QList<std::pair<int, int>>& writes)
    {
        QList<QByteArray> requests;
        for (const auto& [cv, value] : writes) {
            QByteArray frame;
            frame.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
            requests << "%"
                     << "EWS" << frame;
        }
        return requests;
    }

    // The byte of the simulated decoder's image that holds the CV.
    int imageCv(int cv) const
    {
        return quint8(sim.image().at(layouts::positionOf(layouts::Layout::OneKilobyte, cv) - 1));
    }
};

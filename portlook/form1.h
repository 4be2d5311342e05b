#pragma once

#include "byte_monitor.h"
#include "line_list_model.h"
#include "viewer_texts.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;

// The viewer's one window: a port chooser, the start/stop button, a button that clears the
// list, and the list of received bytes.
class Form1 : public QWidget
{
    Q_OBJECT

  public:
    // Offers the given devices; a preselected device that is not among them is offered first.
    // With none of either, a device path is typed into the chooser.
    explicit Form1(const QStringList& devices, const QString& preselected = {}, const ViewerTexts& texts = {},
                   QWidget* parent = nullptr);

    ByteMonitor& monitor() { return monitor_; }
    const LineListModel& lines() const { return lines_; }

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QListView* List1;

  private:
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

    ViewerTexts texts_;
    ByteMonitor monitor_;
    LineListModel lines_;
};

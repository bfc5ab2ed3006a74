#pragma once
// While a family's exchange fills the Configure tab (and the reassessment group), the signals
// of those widgets stay blocked, so that their slots do not take the fill for the user's edits.
// The alarm pages' tab widget and its bar are left free: a fill that disables or hides the
// current tab moves the bar to another one, and the tab widget must then show that tab's page.

#include "ui_mainwindow.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <list>

class FormFill
{
public:
    explicit FormFill(Ui::MainWindow* form)
    {
        for (QWidget* page : {form->m_configure, static_cast<QWidget*>(form->m_groupBoxReassessment)})
            for (QWidget* widget : page->findChildren<QWidget*>())
                if (!qobject_cast<QTabBar*>(widget) && !qobject_cast<QTabWidget*>(widget))
                    m_blockers.emplace_back(widget);
    }

private:
    std::list<QSignalBlocker> m_blockers;
};

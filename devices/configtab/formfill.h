#pragma once
// While a family's exchange fills the Configure tab (and the reassessment group), the signals
// of those widgets stay blocked, so that their slots do not take the fill for the user's edits.

#include "ui_mainwindow.h"

#include <QSignalBlocker>

#include <list>

class FormFill
{
public:
    explicit FormFill(Ui::MainWindow* form)
    {
        for (QWidget* page : {form->m_configure, static_cast<QWidget*>(form->m_groupBoxReassessment)})
            for (QWidget* widget : page->findChildren<QWidget*>())
                m_blockers.emplace_back(widget);
    }

private:
    std::list<QSignalBlocker> m_blockers;
};

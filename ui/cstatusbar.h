#pragma once
// The window's status bar: a message longer than the room beside the permanent widgets (the
// progress bar) is shown whole on as many lines as it needs, the bar growing for it, instead of
// being cut at the edge of that room.

#include <QStatusBar>

class CStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the message is drawn: from the left edge to the first permanent widget.
    QRect MessageRect() const;
    // The message's lines at the present width decide the bar's least height.
    void FitHeight();
};

#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;
class QTimer;

// A status bar of fixed panels: plain text, or today's date or the time of
// day in the user's short forms, which the bar keeps current by itself.
class StatusBar : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusBar)

public:
    enum class PanelStyle { Text, Date, Time };

    explicit StatusBar(QWidget *parent = nullptr);
    ~StatusBar() override;

    void addPanel(PanelStyle style, const QString &text = {});
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    QString panelText(int index) const;

private:
    struct Panel {
        PanelStyle style;
        QLabel *label;
    };

    void refresh();
    void scheduleRefresh();

    QList<Panel> m_panels;
    QTimer *m_clock = nullptr;
};

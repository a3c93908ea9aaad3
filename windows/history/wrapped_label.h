#pragma once

#include <QLabel>

#include <array>
#include <cstddef>

// A plain-text label that wraps its words. Qt's own label lays its text out
// afresh for every size it is asked for, several times while a window opens;
// this one gives its preferred and smallest sizes from the text's width and
// keeps its heights until its text or font changes. Its height at the width
// it gets always comes from the wrapped text. Only the last few widths are
// kept: a window opening asks for the same few again and again, while
// dragging its edge asks for each width once.
class WrappedLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappedLabel)

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Measured {
        int width = -1;
        int height = 0;
    };
    void forgetHeights() const;

    mutable QString m_measured; // the text the heights were measured for
    mutable std::array<Measured, 8> m_heights;
    mutable std::size_t m_next = 0; // the oldest, replaced next
};

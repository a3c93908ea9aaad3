/*
 * Asks over a window whether to open the forecast page in the user's default browser, for builds
 * without a browser of their own; the page opens only on Yes.
 */
#include "default_browser.h"

#include "publisher.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace forecast {

QMessageBox *offerDefaultBrowser(QWidget *window, const QString &address)
{
    // The publisher's address is given without a scheme, as users type it.
    const QUrl page = QUrl::fromUserInput(address);
    const QString text =
        QStringLiteral("This build of %1 has no built-in browser.\n\nOpen the forecast page, %2, "
                       "in your default browser?")
            .arg(QLatin1String(publisher::ProductName), address);
    auto *box = new QMessageBox(QMessageBox::Question, window->windowTitle(), text,
                                QMessageBox::Yes | QMessageBox::No, window);
    box->setObjectName(QStringLiteral("forecastElsewhereBox"));
    box->setDefaultButton(QMessageBox::Yes);
    // Qt deletes the box once it closes, so the caller never frees the returned pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, page](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes)
            QDesktopServices::openUrl(page);
    });
    // open() returns at once and leaves the box window-modal; the answer comes later through
    // buttonClicked.
    box->open();
    return box;
}

} // namespace forecast

#include "calculation.h"

#include "accessibility.h"
#include "assess_rates.h"
#include "contrast.h"
#include "form.h"
#include "history.h"
#include "history_data.h"
#include "info.h"
#include "message_box.h"
#include "photo_background.h"
#include "publisher.h"
#include "regional.h"
#include "resource_paths.h"
#include "sample_data.h"
#include "twips.h"
#include "window_setup.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

const QColor SloganText(0, 0, 64);
// Muted, yet a little above the legibility floor, as the classic desktop's
// grey on white was.
constexpr double DisabledTextContrast = 5.0;
constexpr QSize ClientTwips(8184, 7668);

// The index window's fonts and alignments, as its table of controls uses them.
constexpr form::Font Plain{FontFace::SansSerif, 9.6};
constexpr form::Font Bold{FontFace::SansSerif, 9.6, true};
constexpr form::Font ButtonFont{FontFace::SansSerif, 7.8, true};
constexpr form::Font Heading{FontFace::Verdana, 16.2, true};
constexpr form::Font Company{FontFace::Arial, 16.2, true};
constexpr form::Font Web{FontFace::Verdana, 10.2};
constexpr form::Font SloganFont{FontFace::Verdana, 12, true};
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

// Disabled boxes keep the theme's face for text boxes and its disabled text
// colour where that reads on it, or else the theme's text muted only as far
// as it still reads: the commentary is the paragraph the user came for.
void colourReadOnlyBox(QWidget *box, const QPalette &theme)
{
    QPalette palette; // sets only these roles: the rest follow the theme
    const QColor base = theme.color(QPalette::Active, QPalette::Base);
    QColor text = theme.color(QPalette::Disabled, QPalette::Text);
    if (contrast::ratio(text, base) < DisabledTextContrast)
        text = contrast::muted(theme.color(QPalette::Active, QPalette::Text), base,
                               DisabledTextContrast);
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    box->setPalette(palette);
}

// The slogan's navy stays; where the theme's window colour is too dark for
// it, the slogan gets the labels' face behind it.
void keepSloganReadable(QLabel *slogan, const QPalette &theme)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, SloganText);
    const bool onWindow =
        contrast::ratio(SloganText, theme.color(QPalette::Window)) >= contrast::BodyText;
    if (!onWindow)
        palette.setColor(QPalette::Window, form::faceColour(form::Face::Label));
    slogan->setPalette(palette);
    slogan->setAutoFillBackground(!onWindow);
}

} // namespace

Calculation::Calculation(QWidget *parent) : QMainWindow(parent)
{
    setUpWindow(this, QStringLiteral("Calculation"), QStringLiteral("Sorvane Research Systems"));

    auto *client = new PhotoBackground(resource::Coastline, this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    createMenu();
    createControls(client);

    const QSize clientSize = twips::size(ClientTwips);
    client->setMinimumSize(clientSize);
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    Form_Load();
}

Calculation::~Calculation() = default;

void Calculation::createMenu()
{
    using C = Calculation;
    const form::Command<Calculation> commands[] = {
        {&C::info, "info", QStringLiteral("Starting Info"), &C::info_Click},
        {&C::sampledata, "sampledata", QStringLiteral("Sample Data"), &C::sampledata_Click},
        {&C::mnuHistory, "mnuHistory", QStringLiteral("History"), &C::mnuHistory_Click},
    };
    form::addCommands<Calculation>(*this, menuBar(), commands);
}

void Calculation::createControls(QWidget *client)
{
    using C = Calculation;
    using form::Face;
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    // In the order they stack and the focus first follows. The labels beside
    // the boxes have a face of their own so they read on any part of the
    // photograph; the contact lines sit below it on the window colour.
    // clang-format off
    const form::Control<Calculation> controls[] = {
        {&C::X,            {"X", text("90-day T-bill rate"), {1800, 600, 852, 288}, Plain}},
        {&C::Y,            {"Y", text("10-year Treasury rate"), {1800, 960, 852, 288}, Plain}},
        {&C::Calculations, {"Calculations", text("Calculate"), {3120, 1320, 972, 372},
                            ButtonFont, Left, Face::Button}},
        {&C::txtCalc,      {"txtCalc", text("Maravel value"), {1800, 1320, 852, 288}, Plain}},
        {&C::Comments,     {"Comments", text("Comments"), {240, 1920, 7692, 3852}, Bold}},
        {&C::Reset,        {"Reset", text("Reset"), {4320, 1320, 972, 372}, ButtonFont,
                            Left, Face::Button}},
        {&C::lblTbill,     {"lblTbill", text("T-Bill"), {240, 600, 972, 252}, Bold, Left,
                            Face::Label}},
        {&C::lblTreasury,  {"lblTreasury", text("10 YearTreasury"), {0, 960, 1812, 372}, Bold,
                            Centred, Face::Label}},
        {&C::Label1,       {"Label1", text("Maravel"), {240, 1320, 972, 252}, Bold, Left,
                            Face::Label}},
        {&C::Label2,       {"Label2", text("Comments"), {240, 1680, 1092, 372}, Bold, Left,
                            Face::Label}},
        {&C::title,        {"title", text("Sorvane Research Systems"), {1560, 120, 5412, 492},
                            Heading, Centred, Face::Menu}},
        {&C::currentDate,  {"currentDate", text("Today's date"), {6600, 600, 1092, 288}, Bold}},
        {&C::lblDate,      {"lblDate", text("Today's Date"), {4680, 600, 1452, 252}, Bold, Left,
                            Face::Label}},
        {&C::Label3,       {"Label3", text(publisher::Name), {240, 5880, 3732, 612}, Company}},
        {&C::Label4,       {"Label4", text("Tel: ") + text(publisher::Telephone),
                            {240, 6240, 1812, 252}, Plain}},
        {&C::Label5,       {"Label5", text(publisher::TollFree), {240, 6480, 1692, 252}, Plain}},
        {&C::Label6,       {"Label6", text("Email: ") + text(publisher::Email),
                            {240, 6720, 3012, 372}, Plain}},
        {&C::Label7,       {"Label7", text(publisher::WebAddress), {240, 6960, 3252, 372}, Web}},
        {&C::Label8,       {"Label8", text(publisher::Slogan), {1320, 7200, 6132, 372},
                            SloganFont, Centred}},
    };
    // clang-format on
    form::build<Calculation>(*this, client, controls);
    setUpControls();
}

void Calculation::setUpControls()
{
    // A long paste must reach the engine whole: a box that cut it would turn
    // "000...3.2" into a rate of 0 and show a plausible, wrong value.
    for (QLineEdit *rate : {X, Y})
        rate->setMaxLength(std::numeric_limits<int>::max());
    // What the window shows, never typed into.
    Comments->setEnabled(false);
    currentDate->setEnabled(false);
    currentDate->setFocusPolicy(Qt::NoFocus);
    followTheme();

    QWidget::setTabOrder(X, Y);
    QWidget::setTabOrder(Y, Calculations);
    QWidget::setTabOrder(Calculations, txtCalc);
    QWidget::setTabOrder(txtCalc, Comments);
    QWidget::setTabOrder(Comments, Reset);

    connect(Calculations, &QPushButton::clicked, this, &Calculation::Calculations_Click);
    connect(Reset, &QPushButton::clicked, this, &Calculation::Reset_Click);
}

// The colours that depend on the theme's, chosen again whenever it changes.
void Calculation::followTheme()
{
    colourReadOnlyBox(Comments, palette());
    colourReadOnlyBox(currentDate, palette());
    keepSloganReadable(Label8, palette());
}

void Calculation::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Label8 != nullptr)
        followTheme();
}

void Calculation::Form_Load()
{
    currentDate->setText(regional::shortDate(QDate::currentDate()));
}

void Calculation::Calculations_Click()
{
    // Outputs change only after a whole assessment succeeds; a failure is
    // reported and leaves every box as it was.
    try {
        const maravel::RateAssessment result = maravel::AssessRates(
            X->text().toStdString(), Y->text().toStdString(), regional::numberFormat());
        txtCalc->setText(QString::fromStdString(result.scoreText));
        m_shown = result;
        Comments->setPlainText(QString::fromUtf8(result.commentary.data(),
                                                 static_cast<qsizetype>(result.commentary.size())));
        // The commentary box takes no focus, so the focus cannot take a
        // screen reader there: the result is spoken where the user is.
        accessibility::announce(this, QStringLiteral("Maravel value %1. %2")
                                          .arg(txtCalc->text().trimmed(), Comments->toPlainText()));
    } catch (const maravel::EngineError &error) {
        // The note is read first; an error about both rates goes to the first box.
        showError(QString::fromUtf8(error.what()),
                  error.input() == maravel::ErrorInput::Note ? Y : X);
    } catch (const std::exception &) {
        showError(QStringLiteral("The Maravel value could not be calculated."), X);
    }
}

void Calculation::Reset_Click()
{
    X->clear();
    Y->clear();
    txtCalc->clear();
    Comments->clear();
    m_shown.reset();
}

void Calculation::info_Click()
{
    (new Info)->show();
}

void Calculation::sampledata_Click()
{
    (new SampleData)->show();
}

void Calculation::mnuHistory_Click()
{
    // The History window gets the score txtCalc shows, its band and the two
    // rates as the engine read them, and only while the box still holds what
    // Calculate wrote there.
    std::optional<History::Reading> reading;
    if (m_shown && txtCalc->text() == QString::fromStdString(m_shown->scoreText))
        reading = History::Reading{m_shown->score, m_shown->band,
                                   History::Reading::Rates{m_shown->bill, m_shown->note}};
    (new History(builtInHistory(), reading))->show();
}

void Calculation::showError(const QString &message, QLineEdit *wrongBox)
{
    QMessageBox *box = openWindowModalMessage(this, "calculationError", QMessageBox::Warning,
                                              windowTitle(), message);
    // Once the message is read, the keyboard is where the fix goes.
    connect(box, &QMessageBox::finished, wrongBox, [wrongBox] {
        wrongBox->setFocus(Qt::OtherFocusReason);
        wrongBox->selectAll();
    });
}

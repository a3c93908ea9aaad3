#pragma once

#include "assess_rates.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The index window: the user types the two rates, presses Calculate and reads
// the Maravel value with its commentary, over the coastline photograph.
class Calculation : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Calculation)

public:
    explicit Calculation(QWidget *parent = nullptr);
    ~Calculation() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void Form_Load();
    void Calculations_Click();
    void Reset_Click();
    void info_Click();
    void sampledata_Click();
    void mnuHistory_Click();

private:
    void createMenu();
    void createControls(QWidget *client);
    void setUpControls();
    void followTheme();
    void showError(const QString &message, QLineEdit *wrongBox);

    // Menu.
    QAction *info = nullptr;
    QAction *sampledata = nullptr;
    QAction *mnuHistory = nullptr;

    // Inputs and outputs.
    QLineEdit *X = nullptr;
    QLineEdit *Y = nullptr;
    QPushButton *Calculations = nullptr;
    QLineEdit *txtCalc = nullptr;
    QPlainTextEdit *Comments = nullptr;
    QPushButton *Reset = nullptr;
    QLineEdit *currentDate = nullptr;

    // Labels.
    QLabel *lblTbill = nullptr;
    QLabel *lblTreasury = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *title = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;

    // The assessment whose score txtCalc shows, for the History window.
    std::optional<maravel::RateAssessment> m_shown;
};

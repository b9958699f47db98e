// The About window: name and version, the home-page and support links, Close.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

class QPushButton;

// A label that acts as a link: click sound at the press, release sound and its
// action at the release, wherever the release happens.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, std::function<void()> open, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> open_;
};

class WAbout final : public QWidget {
    Q_OBJECT
public:
    // The open About window, or a new one (not yet shown); never a second one.
    static WAbout* instance(QWidget* parent);

    QLabel* lbTitle() const { return lbTitle_; }
    LinkLabel* urlHome2() const { return urlHome2_; }
    LinkLabel* MailSupport() const { return MailSupport_; }
    QPushButton* buClose() const { return buClose_; }

private:
    explicit WAbout(QWidget* parent);
    void Event_Open();
    void buClose_Action();

    QPushButton* buClose_;
    LinkLabel* urlHome2_;
    LinkLabel* MailSupport_;
    QLabel* lbTitle_;
};

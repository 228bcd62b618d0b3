#pragma once
// Stands in for a catalog record window: it has the AddFlag and CustomMode properties and the Load()
// a real record window offers, and notes what it saw when it loaded.
#include <QWidget>

#include <functional>

class RecordWindowDouble : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE setAddFlag)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
public:
    struct Seen {
        QString window;
        bool addFlag = false;
        bool customMode = false;
        QString shownRow; // what onLoad returned
    };

    RecordWindowDouble(const QString &name, std::function<QString()> onLoad, std::vector<Seen> &seen,
                       QWidget *parent = nullptr)
        : QWidget(parent), onLoad_(std::move(onLoad)), seen_(seen)
    {
        setObjectName(name);
    }

    bool AddFlag() const { return addFlag_; }
    void setAddFlag(bool value) { addFlag_ = value; }
    bool CustomMode() const { return customMode_; }
    void setCustomMode(bool value) { customMode_ = value; }

    Q_INVOKABLE void Load() { seen_.push_back({objectName(), addFlag_, customMode_, onLoad_ ? onLoad_() : QString()}); }

private:
    std::function<QString()> onLoad_;
    std::vector<Seen> &seen_;
    bool addFlag_ = false;
    bool customMode_ = false;
};

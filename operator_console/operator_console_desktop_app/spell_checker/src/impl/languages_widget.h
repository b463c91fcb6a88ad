#pragma once

#include "impl/dictionary_files.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class LayoutFitter;
class MLabel;

namespace spell_checker_impl {

// The chosen languages as one clickable line; a click opens the chooser.
// Knows the languages installed when it was built.
class LanguagesWidget : public QWidget
{
    Q_OBJECT

public:
    // The languages are the folders found in dictionariesDir.
    explicit LanguagesWidget(QWidget* parent = nullptr,
                             const QString& dictionariesDir = dictionariesDirPath());
    ~LanguagesWidget() override;

    // In name order.
    QStringList selectedLanguages() const;
    // Names without a dictionary are dropped. Always emits changed().
    void setSelectedLanguages(const QStringList& names);

    MLabel* label() const { return m_label; }

signals:
    void changed();

private:
    void onLabelClicked();
    void updateLabel();

    MLabel* m_label;
    // Language name to whether it is chosen.
    QMap<QString, bool> m_languages;
};

// A grid of one check box per language, in three, two or one columns,
// whichever fits.
class LanguagesListWidget : public QWidget
{
    Q_OBJECT

public:
    LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent = nullptr);
    ~LanguagesListWidget() override;

    QMap<QString, bool> languages() const;
    // The three-column grid's preferred size.
    QSize sizeHint() const override;

    int columnCount() const;

signals:
    void changed();

private:
    void layOutInColumns(int columns);

    QSize m_threeColumnSize;
    int m_columns = 0;
    LayoutFitter* m_fitter = nullptr;
};

} // namespace spell_checker_impl

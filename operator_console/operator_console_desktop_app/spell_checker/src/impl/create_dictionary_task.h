#pragma once

#include "impl/dictionary_params.h"

#include <QRunnable>

#include <functional>
#include <memory>

namespace spell_checker_impl {

class Dictionary;

// Builds one dictionary on a thread of the thread pool and hands it on. Not a
// QObject: the thread pool deletes the task on its own thread when it is done.
class CreateDictionaryTask : public QRunnable
{
public:
    using Factory = std::function<std::unique_ptr<Dictionary>(const DictionaryParams&)>;
    // Called on the task's thread; takes the dictionary's ownership.
    using Delivery = std::function<void(std::unique_ptr<Dictionary>)>;

    CreateDictionaryTask(const DictionaryParams& params, Factory factory, Delivery delivery);

    void run() override;

    // The dictionary of the params' engine: Hunspell's, or a placeholder for
    // an engine that does not exist here.
    static std::unique_ptr<Dictionary> createDictionary(const DictionaryParams& params);

private:
    const DictionaryParams m_params;
    const Factory m_factory;
    const Delivery m_delivery;
};

} // namespace spell_checker_impl

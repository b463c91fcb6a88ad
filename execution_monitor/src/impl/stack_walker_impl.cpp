/*
 * Turns the call stack of the calling thread into readable lines, either from the context of a
 * fault or from the point of the walk. libunwind supplies the instruction pointers; dladdr then
 * gives a first answer for module and symbol, and libdwfl improves the symbol and adds the source
 * line. The context given to create() is kept for walk(), which fills the frames that
 * callStackText() joins into text. A lookup that fails leaves its field empty, so a frame can
 * still be reported by its address alone.
 */
#include "impl/stack_walker_impl.h"

#include <QStringList>

#include <cstdlib>
#include <cstring>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <libunwind.h>
#include <ucontext.h>
#include <unistd.h>

namespace execution_monitor_impl {

namespace {

QString demangled(const char* name)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // Names that are not mangled, such as main, make the call fail and are returned as they are.
    if (status != 0 || !plain)
        return QString::fromUtf8(name);
    const QString result = QString::fromUtf8(plain);
    // The demangled text was allocated with malloc and belongs to the caller.
    std::free(plain);
    return result;
}

// Symbols, including those of static functions, and source lines of the
// process's modules as they are mapped now. One per walk, so concurrent walks
// on several threads share nothing.
class SymbolResolver
{
public:
    SymbolResolver()
    {
        static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf,
                                                 dwfl_standard_find_debuginfo, nullptr, nullptr};
        m_dwfl = dwfl_begin(&callbacks);
        if (!m_dwfl)
            return;
        // libdwfl takes modules only between begin and end, and lookups need the ended report. So
        // the end is called even after a failure and the result judged afterwards. Without a
        // session describe() has only dladdr.
        dwfl_report_begin(m_dwfl);
        const int reported = dwfl_linux_proc_report(m_dwfl, getpid());
        dwfl_report_end(m_dwfl, nullptr, nullptr);
        if (reported != 0) {
            dwfl_end(m_dwfl);
            m_dwfl = nullptr;
        }
    }
    ~SymbolResolver()
    {
        if (m_dwfl)
            dwfl_end(m_dwfl);
    }
    // The session is ended by its one owner; a copy would end it a second time.
    SymbolResolver(const SymbolResolver&) = delete;
    SymbolResolver& operator=(const SymbolResolver&) = delete;

    void describe(StackFrame& frame, quint64 lookupAddress) const
    {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(lookupAddress), &info) != 0) {
            if (info.dli_fname)
                frame.modulePath = QString::fromUtf8(info.dli_fname);
            if (info.dli_sname)
                frame.symbolName = demangled(info.dli_sname);
        }
        if (!m_dwfl)
            return;
        Dwfl_Module* module = dwfl_addrmodule(m_dwfl, lookupAddress);
        if (!module)
            return;
        if (frame.modulePath.isEmpty()) {
            const char* mainFile = nullptr;
            const char* name = dwfl_module_info(module, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                &mainFile, nullptr);
            frame.modulePath = QString::fromUtf8(mainFile ? mainFile : name);
        }
        // The symbol table knows static functions too, which dladdr does not.
        if (const char* name = dwfl_module_addrname(module, lookupAddress))
            frame.symbolName = demangled(name);
        if (Dwfl_Line* line = dwfl_module_getsrc(module, lookupAddress)) {
            int lineNumber = 0;
            const char* file = dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr);
            // Without a file name the line number is dropped too, as toString() prints a line only
            // together with a file.
            if (file && *file) {
                frame.sourceFile = QString::fromUtf8(file);
                frame.lineNumber = lineNumber;
            }
        }
    }

private:
    Dwfl* m_dwfl = nullptr;
};

class StackWalkerImplUnwind final : public StackWalkerImpl
{
public:
    explicit StackWalkerImplUnwind(const void* context)
    {
        std::memset(&m_context, 0, sizeof m_context);
        if (context) {
            // On x86-64 libunwind's context is the ucontext_t of the signal.
            std::memcpy(&m_context, context, sizeof m_context);
            m_hasContext = true;
        }
    }

    QList<StackFrame> walk(int skip, int maximum) override
    {
        QList<StackFrame> frames;
        if (maximum <= 0)
            return frames;
        int flags = 0;
        // Tells libunwind that the first ip is the interrupted instruction itself and not a return
        // address.
        if (m_hasContext)
            flags = UNW_INIT_SIGNAL_FRAME;
        // libunwind's own capture: getcontext() counts as returning twice, so
        // the compiler would have to assume the locals here clobbered.
        else if (unw_getcontext(&m_context) != 0)
            return frames;
        unw_cursor_t cursor;
        if (unw_init_local2(&cursor, &m_context, flags) != 0)
            return frames;

        const SymbolResolver symbols;
        // Skipped frames are stepped over without the cost of resolving them. With skip 1 and
        // maximum 2, i runs from 0 to 2 and frames 1 and 2 are kept. unw_step gives 0 after the
        // outermost frame and a negative value on failure; both end the walk with the frames found
        // so far.
        for (int i = 0; i < skip + maximum; ++i) {
            if (i > 0 && unw_step(&cursor) <= 0)
                break;
            if (i < skip)
                continue;
            unw_word_t ip = 0;
            if (unw_get_reg(&cursor, UNW_REG_IP, &ip) != 0 || ip == 0)
                break;
            StackFrame frame;
            frame.address = ip;
            // Beyond the faulting frame ip is a return address: the call
            // itself, and so the right function and line, lies just before it.
            const bool exact = i == 0 && m_hasContext;
            // A 5-byte call at 0x1000 returns to 0x1005, so 0x1004 is looked up, which still lies
            // in the call. If the call is the last instruction of its function, 0x1005 may already
            // belong to the next one.
            symbols.describe(frame, exact ? ip : ip - 1);
            frames.append(frame);
        }
        return frames;
    }

private:
    unw_context_t m_context;
    bool m_hasContext = false;
};

} // namespace

QString StackFrame::toString() const
{
    QString line;
    if (!modulePath.isEmpty())
        line += modulePath + QLatin1String(" - ");
    line += symbolName.isEmpty() ? addressText(address) + QLatin1String("()") : symbolName;
    if (!sourceFile.isEmpty())
        line += QLatin1String(", line: ") + QString::number(lineNumber);
    return line;
}

QString addressText(quint64 address)
{
    // 0xabc becomes 0x00000abc, and 0x7f12345678 becomes 0x0000007f12345678.
    const int digits = address <= 0xFFFFFFFFu ? 8 : 16;
    return QStringLiteral("0x%1").arg(address, digits, 16, QLatin1Char('0'));
}

std::unique_ptr<StackWalkerImpl> StackWalkerImpl::create(const void* context)
{
    return std::make_unique<StackWalkerImplUnwind>(context);
}

StackWalkerImpl::~StackWalkerImpl() = default;

// No line feed follows the last frame, and an empty walk gives an empty text.
QString StackWalkerImpl::callStackText(int skip, int maximum)
{
    QStringList lines;
    for (const StackFrame& frame : walk(skip, maximum))
        lines.append(frame.toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace execution_monitor_impl

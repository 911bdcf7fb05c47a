/*
 * SetValue stores the text, bumps setCount and fires this element's TEXT_CHANGED trigger once a
 * trigger handler is set.
 */
#include "runcard_test_support.h"

#include "runcard/script/trigger_handler.h"

void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

TestValue::~TestValue()
{
    LeaveDataHandler();
}

void TestValue::SetValue(const wxString& value)
{
    m_current = value;
    ++setCount;
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, TEXT_CHANGED);
}

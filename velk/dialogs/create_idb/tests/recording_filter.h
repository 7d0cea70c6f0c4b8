// The configuration database as the Create-IDB dialogs' tests stand it in: every question noted with
// a copy of the record as it stood, answered by the test's script (0 and nothing written otherwise).
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace create_idb_test
{

struct FilterCall
{
    std::string name; // "Filter", "SCC", "FiltrateStore"
    int method = -1;
    int param = -1;
    int index = -1;
    int flag = -1;
    ConfigParams config;
};

class RecordingFilter : public ICreateIDB_Filter
{
public:
    RecordingFilter() : m_previous(SetCreateIDB_Filter(this)) {}
    ~RecordingFilter() override { SetCreateIDB_Filter(m_previous); }

    // The answer to a question and the values it writes (the count is the answer, cut to the room).
    std::function<int(const FilterCall&)> answer;
    std::function<std::vector<int>(const FilterCall&)> values;
    // The description of a code of a table (empty otherwise).
    std::function<std::string(int table, int code)> comment;
    // The database's comment of the configuration the record holds (empty otherwise).
    std::function<std::string(const ConfigParams&)> sccComment;
    // The standard site configurations the SCC question appends.
    std::function<std::vector<SCC_Data>(const FilterCall&)> sccs;
    // The integer results of the last separate filter run, by parameter and sector (the answer's count
    // otherwise, nothing written).
    std::function<std::vector<int>(const FilterCall&)> restored;
    std::function<std::vector<std::string>(const FilterCall&)> restoredTexts;
    std::vector<FilterCall> calls;

    // The questions of one name and parameter (any parameter for -1).
    std::vector<FilterCall> Of(const std::string& name, int param = -1) const
    {
        std::vector<FilterCall> found;
        for (const FilterCall& call : calls)
            if (call.name == name && (param < 0 || call.param == param))
                found.push_back(call);
        return found;
    }

    int FilterConfigParams(int method, int param, ConfigParams* config, int index, int* out,
                           int flag) override
    {
        const FilterCall& call = Note("Filter", method, param, index, flag, *config);
        const int n = answer ? answer(call) : 0;
        if (values)
        {
            const std::vector<int> written = values(call);
            std::copy_n(written.begin(), std::min<std::size_t>(written.size(), kValueRoom), out);
        }
        return n;
    }
    int FilterConfigParams(int method, int param, ConfigParams* config, int index,
                           CArray<SCC_Data, SCC_Data&>& found, int flag) override
    {
        const FilterCall& call = Note("SCC", method, param, index, flag, *config);
        if (sccs)
            for (SCC_Data entry : sccs(call))
                found.Add(entry);
        return Answer(call);
    }
    int FiltrateStore(int method, ConfigParams& config, int count, int sector, int flag) override
    {
        (void)count;
        return Answer(Note("FiltrateStore", method, -1, sector, flag, config));
    }
    int FiltrateRestore(int param, int* out, int capacity, int sector, int) override
    {
        const FilterCall& call = Note("FiltrateRestore", -1, param, sector, 0, ConfigParams());
        if (!restored)
            return Answer(call);
        const std::vector<int> written = restored(call);
        const std::size_t n = std::min<std::size_t>(written.size(), static_cast<std::size_t>(capacity));
        std::copy_n(written.begin(), n, out);
        return static_cast<int>(n);
    }
    int FiltrateRestore(int param, char** out, int capacity, int sector, int) override
    {
        const FilterCall& call = Note("FiltrateRestoreText", -1, param, sector, 0, ConfigParams());
        if (!restoredTexts)
            return Answer(call);
        m_texts = restoredTexts(call);
        const std::size_t n = std::min<std::size_t>(m_texts.size(), static_cast<std::size_t>(capacity));
        for (std::size_t at = 0; at < n; ++at)
            out[at] = m_texts[at].data();
        return static_cast<int>(n);
    }
    bool FilterUpdateBasicConfig(ConfigParams& config) override
    {
        return Answer(Note("UpdateBasicConfig", -1, -1, -1, 0, config)) != 0;
    }
    ServiceResult GetBlockComment(int table, int code, CString& text) override
    {
        Note("BlockComment", -1, table, -1, 0, ConfigParams());
        text = comment ? comment(table, code).c_str() : "";
        return srOK;
    }
    ServiceResult GetSCC_Comment(const ConfigParams& config, CString& text) override
    {
        Note("SCC_Comment", -1, -1, -1, 0, config);
        text = sccComment ? sccComment(config).c_str() : "";
        return srOK;
    }

private:
    const FilterCall& Note(const char* name, int method, int param, int index, int flag,
                           const ConfigParams& config)
    {
        calls.push_back(FilterCall{name, method, param, index, flag, config});
        return calls.back();
    }
    int Answer(const FilterCall& call) { return answer ? answer(call) : 0; }

    ICreateIDB_Filter* m_previous;
    std::vector<std::string> m_texts; // the names the last text results point into
};

} // namespace create_idb_test

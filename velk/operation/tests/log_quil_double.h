// The Quil link as the log operations' tests see it: every log read answered from a script keyed by
// unit, instance and area (a text naming the read by default), the log areas likewise, and the
// wizard session's text and end callbacks kept so that a test can play the station.
#pragma once

#include "operation_fixture.h"
#include "quil_client_double.h"

#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"

#include <tuple>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace operation_test
{

struct LogQuilDouble : objects_test::QuilClientDouble
{
    using Answer = std::pair<ServiceResult, std::string>;
    // "unit,instance,area" (area 0 general, 1 detailed) for the station logs; "pm unit,instance",
    // "add unit,instance", "sw unit,instance" for the post-mortem, additional and software lists.
    std::map<std::string, Answer> answers;
    // "unit,instance": the result and the areas word of the log-areas question (0 and 0 unless set).
    std::map<std::string, std::pair<ServiceResult, int>> areas;
    // Every read in order, by its key.
    std::vector<std::string> reads;
    // The progress callback is called once in every read with this percent, when nonzero.
    BYTE progressPercent = 0;

    // The wizard session.
    QuilWizardTextFunc sessionText = nullptr;
    QuilWizardEndFunc sessionEnd = nullptr;
    bool sessionRefused = false;
    std::vector<std::pair<std::string, long>> sent;
    ServiceResult sendResult = srOK;
    // Texts "the station" sends while a command is under way.
    std::vector<std::string> replies;

    static std::string Key(FuncType unit, int instance)
    {
        return std::to_string(int(unit)) + "," + std::to_string(instance);
    }

    ServiceResult Answered(const std::string& key, CString& log, ProgressRptFunc progress)
    {
        reads.push_back(key);
        if (progress != nullptr && progressPercent != 0)
        {
            CString text;
            if (progress(progressPercent, text) == prrCancel)
                return srCancel;
        }
        const auto found = answers.find(key);
        const Answer answer = found != answers.end() ? found->second : Answer{srOK, "text " + key + "\r\n"};
        log = answer.second.c_str();
        return answer.first;
    }

    ServiceResult ReadKolm_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                               LogAreaType area, bool) override
    {
        return Answered(Key(unit, instance) + "," + std::to_string(int(area)), log, progress);
    }
    ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& found, ProgressRptFunc) override
    {
        const auto it = areas.find(Key(unit, instance));
        reads.push_back("areas " + Key(unit, instance));
        found = it != areas.end() ? it->second.second : 0;
        return it != areas.end() ? it->second.first : srOK;
    }
    ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log,
                                    ProgressRptFunc progress) override
    {
        return Answered("pm " + Key(unit, instance), log, progress);
    }
    ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log,
                                      ProgressRptFunc progress) override
    {
        return Answered("add " + Key(unit, instance), log, progress);
    }
    ServiceResult ReadListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                  ProgressRptFunc progress) override
    {
        return Answered("sw " + Key(unit, instance), log, progress);
    }

    bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end) override
    {
        if (sessionRefused)
            return false;
        sessionText = text;
        sessionEnd = end;
        return true;
    }
    void EndQuilWizardSession() override
    {
        sessionText = nullptr;
        sessionEnd = nullptr;
    }
    ServiceResult SendMsg(const CString& command, long timeoutMs) override
    {
        sent.emplace_back(command.GetString(), timeoutMs);
        if (sessionText != nullptr)
            for (const std::string& reply : replies)
                sessionText(reply.c_str());
        return sendResult;
    }
};

// The log operations' tests: the fixture with the log double installed as the Quil link.
class LogOperationTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        SetQuil_Client(&logQuil);
    }
    void TearDown() override
    {
        SetQuil_Client(&quil);
        OperationTest::TearDown();
    }

    // A station of the newer family for the radio-unit logs: a DUG, radio units 0 to 2 (0 and 1 in radio
    // group 0), two MCTRs and the group, the objects made in state 5.
    void BuildRadioStation()
    {
        const std::vector<std::tuple<int, int, char>> functions = {
            {0, 0, 'E'},   {7, 0, 'E'},   {151, 0, 'E'}, {151, 1, 'E'},
            {151, 2, 'E'}, {153, 0, 'E'}, {153, 1, 'E'}, {158, 0, 'E'}};
        BuildStation(functions, 2);
        SetCabinetType(48);
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(FuncType(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            const int n = number[list]++;
            if (funcType == 151)
                Types::SetType(*global_IDB, list, n, "RUS 01", 1);
            if (funcType == 0)
                Types::SetType(*global_IDB, list, n, "DUG", 4);
        }
        REG_ConfigurationType groups{};
        groups.noOfGroups = 1;
        groups.groups[0].noOfUnits = 2;
        groups.groups[0].units[0] = FuncId{FuncType(151), 0};
        groups.groups[0].units[1] = FuncId{FuncType(151), 1};
        ASSERT_EQ(CObjectManager::GetApp()->SetKolm_REG_Configuration(groups), srOK);
        SetState(5);
        CObjectManager::Get()->DeleteObjects();
        CObjectManager::Get()->CreateObjects();
    }

    LogQuilDouble logQuil;
};

} // namespace operation_test

#pragma once

#include <cstdint>
#include <string>

class ITriggerTask;
struct NewTaskPo;

// A row of the task window's list: one accepted task (or the personal fortune) with its selection
// mark. The row keeps only what identifies its task and finds the record again in the task model
// when asked, so that a list drawn before the model changed never reaches a record that is gone.
class ActiveTaskVO {
public:
    explicit ActiveTaskVO(const ITriggerTask& task);

    // The task record as the model holds it now; none once the model no longer holds it.
    ITriggerTask* TriggerTask() const;
    // The record's row, else the table row of the task id the row was made for.
    const NewTaskPo* Row() const;
    std::int32_t TaskId() const { return m_TaskId; }
    bool IsFortune() const { return m_IsFortune; }

    bool m_Select = false;

private:
    std::int32_t m_TaskId = 0;
    bool m_IsFortune = false;
};

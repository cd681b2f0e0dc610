#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "assets/ObjectPoolCacheable.h"
#include "ui/list/MultiSizeVerticalListRender.h"

class IQuestTask;
struct NewTaskPo;

// A click on the task's cell: the executor's own click when it has one (the companion island's
// entrance, an escort under way), else the task starts as a player's click.
void ExecutorClick(IQuestTask& task);
namespace host {
class GameObject;
class Text;
}  // namespace host

// The task panel's list cells, one kind per task type. They share one shape: a background that
// takes the click, a name line, a description that grows to fit and a mark while the task runs
// automatically; the kinds differ in their texts, a few extra widgets and what a click does.
class MultiNewTaskItem : public MultiSizeItem, public ICacheReset {
public:
    static constexpr float kWidth = 220;

    void OnRender() override;
    glm::vec2 GetSize() const override;
    void ResetFromCache() override;

    // The task of the bound row as the model holds it now; none when it has gone.
    IQuestTask* Task() const;
    host::Text* NameText() const;
    host::Text* DesText() const;
    // Runs the cell's click action, as a tap on the background does.
    void Click();

protected:
    // Once, before the first drawing (the layout's children exist only after the cell's own
    // components are made): the click goes on the background and the marks start hidden.
    virtual void OnCreated();

    virtual std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const;
    virtual std::string Description(const IQuestTask& task, const NewTaskPo& po) const;
    virtual bool HasAutoMark() const { return true; }
    // The task whose executor the automatic mark follows.
    virtual std::int32_t AutoMarkTaskID(const IQuestTask& task) const;
    virtual float GuardSeconds() const { return 1; }
    virtual float SizeExtra() const { return 38 + 5; }
    // The click once the guard let it through.
    virtual void OnAcceptedClick(IQuestTask& task);
    virtual void RenderExtras(const IQuestTask&, const NewTaskPo&) {}
    // The description is set and the height follows it; false keeps the template's size.
    virtual bool Resizes() const { return true; }
    // A click is refused within the guard of the last accepted one.
    virtual bool Guarded() const { return true; }

    host::GameObject* Child(const char* name) const;
    void SetChildShown(const char* name, bool shown) const;

private:
    bool created_ = false;
    float desHeight_ = 0;
};

class MultiNewTaskMainLineItem : public MultiNewTaskItem {
protected:
    void OnCreated() override;
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
    float GuardSeconds() const override { return 2; }
    void OnAcceptedClick(IQuestTask& task) override;
    void RenderExtras(const IQuestTask& task, const NewTaskPo& po) override;
};

class MultiNewTaskShiMenItem : public MultiNewTaskItem {
protected:
    std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const override;
};

class MultiNewTaskBranchItem : public MultiNewTaskItem {
public:
    void ResetFromCache() override;

protected:
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
    bool HasAutoMark() const override { return false; }
    void RenderExtras(const IQuestTask& task, const NewTaskPo& po) override;
};

class MultiNewTaskWuZhengRingItem : public MultiNewTaskItem {
protected:
    std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const override;
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
};

// The bounty for activity points: the points of each target kind and a bar of the score.
class MultiNewTaskRewardItem : public MultiNewTaskItem {
public:
    static constexpr float kBarWidth = 176;
    // The label of a target kind, tabs included; a kind outside 1 to 6 is a table error
    // (std::runtime_error "需要扩展").
    static std::string GetTargetName(std::int32_t kind);
    static std::string GetStr(std::int32_t kind);
    // The description of the row's para2 entries ("kind|points" at ","), with the score line. An
    // entry without "|" or with a kind that is not a number is a table error
    // (std::invalid_argument).
    static std::string PointsText(const std::string& para2, std::int32_t condition, std::int32_t target);

protected:
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
    float SizeExtra() const override { return 38 - 5; }
    void OnAcceptedClick(IQuestTask& task) override;
    void RenderExtras(const IQuestTask& task, const NewTaskPo& po) override;
};

class MultiNewTaskZhuRongZhenHuoItem : public MultiNewTaskItem {};

class MultiNewTaskGuildDailyItem : public MultiNewTaskItem {
protected:
    std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const override;
};

class MultiNewTaskGuildTypeItem : public MultiNewTaskItem {
protected:
    std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const override;
    void OnAcceptedClick(IQuestTask& task) override;
};

class MultiNewTaskMarryItem : public MultiNewTaskItem {
protected:
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
    bool HasAutoMark() const override { return false; }
};

class MultiNewTaskRushItem : public MultiNewTaskItem {
protected:
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
    bool HasAutoMark() const override { return false; }
};

// The personal fortune chain: drawn as its current quest, numbered 1 to 3.
class MultiNewTaskFortuneItem : public MultiNewTaskItem {
public:
    void ResetFromCache() override {}

protected:
    void OnCreated() override;
    std::string NameLine(const IQuestTask& task, const NewTaskPo& po) const override;
    std::string Description(const IQuestTask& task, const NewTaskPo& po) const override;
};

// The stand-in rumour row of an empty exploration list: a click opens the rumour window.
class MultiNewTaskSimulationItem : public MultiNewTaskItem {
protected:
    bool HasAutoMark() const override { return false; }
    bool Resizes() const override { return false; }
    bool Guarded() const override { return false; }
    void OnAcceptedClick(IQuestTask& task) override;
};

// The cell templates and their pools, under the holder object (the task panel's): one pool per
// cell kind, each making its cells from a small built-in layout. Kinds that already have a pool
// keep it.
namespace TaskCellPools {
void Install(host::GameObject& holder);
// The template component types of the twelve cells, so that layouts can name them.
void RegisterComponents();
}  // namespace TaskCellPools

#include "sorvath/loading_run.h"

#include "sorvath/loading_stages.h"

#include "common/checked_real.h"
#include "common/errors.h"
#include "common/numeric_text.h"

#include <QString>

#include <vector>

namespace sorvath {
namespace {

// The step the ladder starts from before any weight lowers it.
constexpr std::int32_t initialLadderStep = 40000000;

// Each ladder row holds its best value and costs the two grids' views a header section each,
// about as much as eight more numbers.
constexpr std::int64_t numbersPerLadderRow = 9;

constexpr int nameColumn = 1;
constexpr int weightColumn = 2;
constexpr int valueColumn = 3;

std::string format(const char *text, auto... numbers)
{
    QString message = QString::fromUtf8(text);
    ((message = message.arg(numbers)), ...);
    return message.toStdString();
}

// Ends reading with a message for the user instead of an error.
struct Refusal {
    std::string message;
};

void readInto(RunOutcome &outcome, const RunInput &input)
{
    const int typeCount = common::strToInt(input.typeCountText);
    const int typeRows = input.types.rowCount() - 1;
    if (typeCount < 1)
        throw Refusal{"Количество типов должно быть не меньше 1."};
    // The ladder, the columns and the pie would follow one count and the stages the other.
    if (typeCount != typeRows)
        throw Refusal{format("Количество типов (%1) не совпадает с числом строк входной таблицы (%2). "
                             "Нажмите \"Принять\".",
                             typeCount, typeRows)};
    outcome.columnCount = typeCount + 2;

    std::vector<std::int32_t> weights;
    std::int32_t ladderStep = initialLadderStep;
    for (int t = 1; t <= typeCount; ++t) {
        weights.push_back(common::strToInt(input.types.cell(weightColumn, t)));
        ladderStep = std::min(ladderStep, weights.back());
    }
    for (int t = 1; t <= typeCount; ++t) {
        // An item that frees capacity could be taken without end.
        if (weights[std::size_t(t - 1)] < 0)
            throw Refusal{format("Вес типа %1 не может быть отрицательным.", t)};
    }

    const std::int32_t capacity = common::strToInt(input.capacityText);
    const std::int64_t ladderRows = common::truncToInt(common::divide(capacity, ladderStep)) + 1;
    if (capacity < 0)
        throw Refusal{"Грузоподъемность не может быть отрицательной."};

    const std::int64_t ladderTop = (ladderRows - 1) * ladderStep;
    const std::int64_t numbers =
        ladderRows * numbersPerLadderRow + stageWorkingNumbers(ladderTop, weights);
    if (numbers > runNumberBudget)
        throw Refusal{"Задача слишком велика для памяти компьютера. "
                      "Уменьшите грузоподъемность или количество типов."};

    std::vector<std::string> names;
    for (int t = 1; t <= typeCount; ++t)
        names.push_back(input.types.cell(nameColumn, t));
    auto table = std::make_shared<LoadingTable>(ladderStep, int(ladderRows), std::move(names));

    // Each stage reads its value as it starts: the first bad one ends the run after the stages
    // before it.
    std::vector<std::int32_t> values;
    std::exception_ptr valueError;
    std::optional<Refusal> valueRefusal;
    for (int t = 1; t <= typeCount && !valueRefusal; ++t) {
        try {
            values.push_back(common::strToInt(input.types.cell(valueColumn, t)));
        } catch (const common::Exception &) {
            valueError = std::current_exception();
            break;
        }
        // The first stage takes as many items as fit, which is best only for values of 0 or more.
        if (values.back() < 0) {
            values.pop_back();
            valueRefusal = Refusal{format("Ценность типа %1 не может быть отрицательной.", t)};
        }
    }
    if (const std::optional<int> stage = runStages(*table, weights, values))
        throw Refusal{format("Ценность загрузки превышает 2147483647 (тип %1). "
                             "Уменьшите ценности или грузоподъемность.",
                             *stage)};
    if (valueRefusal)
        throw *valueRefusal;
    outcome.table = std::move(table);
    if (valueError)
        std::rethrow_exception(valueError);
}

} // namespace

RunOutcome runLoading(const RunInput &input)
{
    RunOutcome outcome;
    try {
        readInto(outcome, input);
    } catch (const Refusal &refusal) {
        outcome = RunOutcome{};
        outcome.refusal = refusal.message;
    } catch (const common::Exception &) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

} // namespace sorvath

#include "callag.h"

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kMinimumOverlap = 5;
// Below this many lag-by-overlap products the direct sums are quicker than anything else.
constexpr double kDirectWork = 1 << 16;
// Transform scores this close to the best are weighed again by direct sums, so that rounding
// never picks a different lag than the direct sums would.
constexpr double kRecheckMargin = 1e-9;
// The bounded search leaves to the direct sums every lag whose bound comes this close to the
// leading lag's guaranteed score: far more than the rounding of either way of summing.
constexpr double kBoundMargin = 1e-6;
// A window whose variance is below this share of its mean square loses too many digits for the
// bound to be trusted: such a lag is weighed by direct sums.
constexpr double kSteadyShare = 1e-3;
// Beyond these the bounded search costs more than the transforms; they take over.
constexpr size_t kMaxLargeChanges = 1024;
constexpr size_t kMaxPairs = 1 << 16;
constexpr size_t kMaxRechecks = 16;
// Lags are first ruled out this many at a time.
constexpr int kLagBlock = 256;

// One series' changes as the searches read them: the changes, their prefix sums and sums of
// squares, and the split the bounded search uses: the few large changes kept exactly, the many
// small ones (noise) only through their largest size and their sum of squares.
struct Changes
{
    std::vector<double> x, sums, squares;
    std::vector<int> largeIndex;
    std::vector<double> largeValue;
    double cut = 0.0; // changes larger than this are large
    double largeAbsSum = 0.0, smallMax = 0.0, smallSquares = 0.0;
    double span = 0.0; // largest less smallest prefix sum: no window's sum is larger
    bool splitUsable = false;

    // One pass when the caller knows where large changes begin (the reference's cut serves its
    // loggers); a second pass chooses the cut from the series when none is given or it fails.
    void Build(const QList<double>& values, double givenCut)
    {
        const size_t n = values.size() > 1 ? size_t(values.size() - 1) : 0;
        x.resize(n);
        sums.resize(n + 1);
        squares.resize(n + 1);
        largeIndex.resize(kMaxLargeChanges);
        largeValue.resize(kMaxLargeChanges);
        const double* v = values.constData();
        double* out = x.data();
        double* prefix = sums.data();
        double* prefixSquares = squares.data();
        int* index = largeIndex.data();
        double* value = largeValue.data();
        const double tried = givenCut > 0.0 ? givenCut : HUGE_VAL;
        double sum = 0.0, square = 0.0, largest = 0.0, low = 0.0, high = 0.0;
        double small = 0.0, largeSum = 0.0, largeSquares = 0.0;
        size_t large = 0;
        prefix[0] = prefixSquares[0] = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const double d = v[i + 1] - v[i], size = std::abs(d);
            out[i] = d;
            sum += d, square += d * d;
            prefix[i + 1] = sum, prefixSquares[i + 1] = square;
            largest = std::max(largest, size);
            low = std::min(low, sum), high = std::max(high, sum);
            if (size <= tried) {
                small = std::max(small, size);
            } else if (large < kMaxLargeChanges) {
                index[large] = int(i), value[large] = d, ++large;
                largeSum += size, largeSquares += d * d;
            } else {
                large = kMaxLargeChanges + 1;
            }
        }
        span = high - low;
        if (givenCut > 0.0 && large > 0 && large <= kMaxLargeChanges) {
            cut = givenCut;
            Keep(large, small, largeSum, largeSquares);
        } else {
            Split(largest / 8.0);
        }
    }

private:
    // A step of the chamber is a change far above the noise: an eighth of the largest change
    // parts them well, and a series without such steps is left to the transforms.
    void Split(double chosenCut)
    {
        cut = chosenCut;
        const double* v = x.data();
        const size_t n = x.size();
        double small = 0.0;
        size_t large = 0;
        for (size_t i = 0; i < n; ++i) {
            const double size = std::abs(v[i]);
            small = std::max(small, size <= cut ? size : 0.0);
            large += size > cut;
        }
        if (large > kMaxLargeChanges) {
            Keep(0, small, 0.0, 0.0);
            return;
        }
        double largeSum = 0.0, largeSquares = 0.0;
        large = 0;
        for (size_t i = 0; i < n; ++i) {
            if (std::abs(v[i]) <= cut)
                continue;
            largeIndex[large] = int(i), largeValue[large] = v[i], ++large;
            largeSum += std::abs(v[i]), largeSquares += v[i] * v[i];
        }
        Keep(large, small, largeSum, largeSquares);
    }

    void Keep(size_t large, double small, double largeSum, double largeSquares)
    {
        largeIndex.resize(large);
        largeValue.resize(large);
        // Taken as the difference of two sums it may round low: raise it by far more than that.
        const double total = squares.back();
        smallSquares = std::max(0.0, total - largeSquares) + 1e-9 * total;
        smallMax = small;
        largeAbsSum = largeSum;
        splitUsable = large > 0;
    }
};

// The search's buffers, kept from one search to the next: a run analyses logger after logger,
// and fresh megabytes cost more in page faults than the search itself. What is derived from the
// reference alone (its changes and their transform) is kept too, since every logger of a run is
// weighed against the same reference.
struct LagWorkspace
{
    std::vector<double> referenceValues; // the reference whose changes r holds
    Changes r, l;
    std::vector<double> refTransform, products; // transform of r; then the cross products
    std::vector<double> scores;                // transform scores per lag
    size_t transformedPeriod = 0;              // 0: refTransform is not r's
    struct Pair
    {
        int lag;
        double product;
    };
    std::vector<Pair> pairs;
    std::vector<int> rechecks;
};

LagWorkspace& Workspace()
{
    thread_local LagWorkspace workspace;
    return workspace;
}

bool SameValues(const std::vector<double>& kept, const QList<double>& values)
{
    return kept.size() == size_t(values.size())
           && (kept.empty() || std::memcmp(kept.data(), values.constData(), kept.size() * sizeof(double)) == 0);
}

// Variances this small against the mean square are rounding, not signal.
double Variance(double sum, double squares, int m)
{
    const double meanSquare = squares / m;
    const double variance = meanSquare - (sum / m) * (sum / m);
    return variance > 1e-12 * meanSquare ? variance : 0.0;
}

struct Sums
{
    double x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
};

double Score(const Sums& s, int m)
{
    const double vx = Variance(s.x, s.xx, m);
    const double vy = Variance(s.y, s.yy, m);
    if (vx <= 0.0 || vy <= 0.0)
        return 0.0;
    const double c = s.xy / m - (s.x / m) * (s.y / m);
    return c / std::sqrt(vx * vy);
}

class LagScorer
{
public:
    explicit LagScorer(LagWorkspace& w)
        : m_w(w), m_r(w.r.x), m_l(w.l.x), m_nR(int(m_r.size())), m_nL(int(m_l.size()))
    {
        m_minimumOverlap = std::max(kMinimumOverlap, std::min(m_nR, m_nL) / 2);
    }

    int First() const { return 1 - m_nL; }
    int Last() const { return m_nR - 1; }
    int Low(int d) const { return std::max(0, -d); }
    int High(int d) const { return std::min(m_nL, m_nR - d); }
    bool Weighed(int d) const { return High(d) - Low(d) >= m_minimumOverlap; }

    double Direct(int d) const
    {
        Sums s;
        for (int j = Low(d); j < High(d); ++j) {
            const double x = m_r[size_t(j + d)], y = m_l[size_t(j)];
            s.x += x, s.y += y, s.xx += x * x, s.yy += y * y, s.xy += x * y;
        }
        return Score(s, High(d) - Low(d));
    }

    // Every weighed lag's score at once, into the workspace's scores: window sums from prefix
    // sums, the cross products from one correlation by transforms.
    const std::vector<double>& Transformed()
    {
        const std::vector<double>& products = CrossProducts();
        const size_t period = products.size();
        m_w.scores.assign(size_t(Last() - First() + 1), 0.0);
        for (int d = First(); d <= Last(); ++d) {
            if (!Weighed(d))
                continue;
            const Window w = WindowAt(d);
            Sums s;
            s.x = w.x, s.xx = w.xx, s.y = w.y, s.yy = w.yy;
            s.xy = products[(size_t(d) + period) % period];
            m_w.scores[size_t(d - First())] = Score(s, w.m);
        }
        return m_w.scores;
    }

    // The lag the direct sums pick, found without weighing most lags: the product sum of a lag
    // is that of the large changes (exact, from the few pairs of them) give or take a bound on
    // the rest. When one lag's lowest possible score beats every other lag's highest, it is the
    // one; lags that come close are weighed by direct sums. None when the split does not part the
    // lags clearly enough: the caller then weighs them all.
    std::optional<int> Bounded()
    {
        const Changes& r = m_w.r;
        const Changes& l = m_w.l;
        if (!r.splitUsable || !l.splitUsable || r.largeIndex.size() * l.largeIndex.size() > kMaxPairs
            || std::min(m_nR, m_nL) < m_minimumOverlap)
            return std::nullopt;
        const double rest = r.largeAbsSum * l.smallMax + l.largeAbsSum * r.smallMax
                            + std::sqrt(r.smallSquares * l.smallSquares);

        // The product sums of the large changes, per lag.
        std::vector<LagWorkspace::Pair>& pairs = m_w.pairs;
        pairs.clear();
        for (size_t a = 0; a < r.largeIndex.size(); ++a) {
            for (size_t b = 0; b < l.largeIndex.size(); ++b) {
                const int d = r.largeIndex[a] - l.largeIndex[b];
                if (Weighed(d))
                    pairs.push_back({d, r.largeValue[a] * l.largeValue[b]});
            }
        }
        std::sort(pairs.begin(), pairs.end(), [](const auto& p, const auto& q) { return p.lag < q.lag; });
        size_t kept = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (kept > 0 && pairs[kept - 1].lag == pairs[i].lag)
                pairs[kept - 1].product += pairs[i].product;
            else
                pairs[kept++] = pairs[i];
        }
        pairs.resize(kept);

        // The leader: the lag whose lowest possible score is highest.
        std::optional<int> leader;
        double floor = 0.0;
        for (const auto& pair : pairs) {
            const Window w = WindowAt(pair.lag);
            if (w.Unsure())
                continue;
            const double low = (w.m * (pair.product - rest) - w.x * w.y) / std::sqrt(w.VarX() * w.VarY());
            if (low > floor)
                floor = low, leader = pair.lag;
        }
        const double threshold = floor - kBoundMargin;
        if (!leader || threshold <= 0.0)
            return std::nullopt;

        // Every other lag whose highest possible score reaches the threshold is weighed again.
        std::vector<int>& rechecks = m_w.rechecks;
        rechecks.assign(1, *leader);
        const double threshold2 = threshold * threshold;
        const auto reaches = [threshold2](const Window& w, double products) {
            if (w.xx == 0.0 || w.yy == 0.0)
                return false; // no change at all there: a score of 0
            if (w.Unsure())
                return true;
            const double c = w.m * products - w.x * w.y;
            return c > 0.0 && c * c >= threshold2 * w.VarX() * w.VarY();
        };
        // Lags whose large changes meet are weighed below with their products; the others a block
        // at a time first, and lag by lag only in a block that might reach.
        const int from = std::max(First(), m_minimumOverlap - m_nL), to = std::min(Last(), m_nR - m_minimumOverlap);
        for (int first = from; first <= to; first += kLagBlock) {
            const int last = std::min(to, first + kLagBlock - 1);
            if (!BlockMayReach(first, last, rest, threshold2))
                continue;
            for (int d = first; d <= last; ++d) {
                if (reaches(WindowAt(d), rest)) {
                    rechecks.push_back(d);
                    if (rechecks.size() > 2 * kMaxRechecks)
                        return std::nullopt;
                }
            }
        }
        for (const auto& pair : pairs) {
            if (pair.product > 0.0 && reaches(WindowAt(pair.lag), pair.product + rest))
                rechecks.push_back(pair.lag);
        }
        std::sort(rechecks.begin(), rechecks.end());
        rechecks.erase(std::unique(rechecks.begin(), rechecks.end()), rechecks.end());
        if (rechecks.size() > kMaxRechecks)
            return std::nullopt;
        if (rechecks.size() == 1 && rechecks.front() == *leader)
            return *leader;
        double best = -1e100;
        int lag = 0;
        for (int d : rechecks) {
            const double score = Direct(d);
            if (score > best)
                best = score, lag = d;
        }
        return best > 0.0 ? lag : 0;
    }

private:
    // The sums of one lag's overlap, from the prefix sums; the variances times m squared.
    struct Window
    {
        int m;
        double x, xx, y, yy;
        double VarX() const { return m * xx - x * x; }
        double VarY() const { return m * yy - y * y; }
        bool Unsure() const { return VarX() <= kSteadyShare * m * xx || VarY() <= kSteadyShare * m * yy; }
    };
    int Overlap(int d) const { return High(d) - Low(d); }

    // Whether any lag of first..last whose large changes do not meet might reach the threshold:
    // the fewest and most samples of their overlaps, the sums of squares of the samples all their
    // windows share and of all the samples any of them holds, and the span of each series bound
    // every term of the test of a single lag.
    bool BlockMayReach(int first, int last, double rest, double threshold2) const
    {
        const double fewest = std::min(Overlap(first), Overlap(last));
        const double most = (first <= 0 && last >= 0) ? Overlap(0) : std::max(Overlap(first), Overlap(last));
        // Reference windows start and end no earlier as the lag grows; logger windows no later.
        const auto within = [](const std::vector<double>& prefix, int from, int to) {
            return to > from ? prefix[size_t(to)] - prefix[size_t(from)] : 0.0;
        };
        const std::vector<double>& rq = m_w.r.squares;
        const std::vector<double>& lq = m_w.l.squares;
        const double xxShared = within(rq, Low(last) + last, High(first) + first);
        const double xxAll = within(rq, Low(first) + first, High(last) + last);
        const double yyShared = within(lq, Low(first), High(last));
        const double yyAll = within(lq, Low(last), High(first));
        const double spanX = m_w.r.span, spanY = m_w.l.span;
        const double varX = fewest * xxShared - spanX * spanX;
        const double varY = fewest * yyShared - spanY * spanY;
        if (varX <= kSteadyShare * most * xxAll || varY <= kSteadyShare * most * yyAll)
            return true;
        const double c = most * rest + spanX * spanY;
        return c * c >= threshold2 * varX * varY;
    }

    Window WindowAt(int d) const
    {
        const int lo = Low(d), hi = High(d);
        const double* rs = m_w.r.sums.data();
        const double* rq = m_w.r.squares.data();
        const double* ls = m_w.l.sums.data();
        const double* lq = m_w.l.squares.data();
        return {hi - lo, rs[hi + d] - rs[lo + d], rq[hi + d] - rq[lo + d], ls[hi] - ls[lo], lq[hi] - lq[lo]};
    }

    // c[d] = sum over j of r[j + d] l[j], negative d wrapped to the end.
    const std::vector<double>& CrossProducts()
    {
        size_t period = 1;
        while (period < size_t(m_nR + m_nL))
            period <<= 1;
        std::vector<double>& a = m_w.refTransform;
        if (m_w.transformedPeriod != period) {
            a.assign(period, 0.0);
            std::copy(m_r.begin(), m_r.end(), a.begin());
            gsl_fft_real_radix2_transform(a.data(), 1, period);
            m_w.transformedPeriod = period;
        }
        std::vector<double>& b = m_w.products;
        b.assign(period, 0.0);
        std::copy(m_l.begin(), m_l.end(), b.begin());
        gsl_fft_real_radix2_transform(b.data(), 1, period);
        // a times the conjugate of b, in the half-complex order of the transform.
        b[0] *= a[0];
        b[period / 2] *= a[period / 2];
        for (size_t k = 1; k < period / 2; ++k) {
            const double ar = a[k], ai = a[period - k], br = b[k], bi = b[period - k];
            b[k] = ar * br + ai * bi;
            b[period - k] = ai * br - ar * bi;
        }
        gsl_fft_halfcomplex_radix2_inverse(b.data(), 1, period);
        return b;
    }

    LagWorkspace& m_w;
    const std::vector<double>& m_r;
    const std::vector<double>& m_l;
    int m_nR, m_nL;
    int m_minimumOverlap = kMinimumOverlap;
};

} // namespace

int FindLag(const QList<double>& reference, const QList<double>& logger)
{
    LagWorkspace& workspace = Workspace();
    if (!SameValues(workspace.referenceValues, reference)) {
        workspace.referenceValues.assign(reference.begin(), reference.end());
        workspace.r.Build(reference, 0.0);
        workspace.transformedPeriod = 0;
    }
    workspace.l.Build(logger, workspace.r.cut);
    LagScorer scorer(workspace);
    if (scorer.Last() < 1 || scorer.First() > -1)
        return 0;
    const double lags = double(scorer.Last() - scorer.First() + 1);
    const bool direct = lags * double(std::min(reference.size(), logger.size())) < kDirectWork;
    if (!direct) {
        if (const std::optional<int> bounded = scorer.Bounded())
            return *bounded;
    }
    static const std::vector<double> kNone;
    const std::vector<double>& approximate = direct ? kNone : scorer.Transformed();

    double cut = -1e100;
    if (!direct) {
        for (double score : approximate)
            cut = std::max(cut, score);
        if (cut <= 0.0)
            return 0;
        cut -= kRecheckMargin;
    }
    double best = -1e100;
    int lag = 0;
    for (int d = scorer.First(); d <= scorer.Last(); ++d) {
        if (!scorer.Weighed(d) || (!direct && approximate[size_t(d - scorer.First())] < cut))
            continue;
        const double score = scorer.Direct(d);
        if (score > best)
            best = score, lag = d;
    }
    // No change of the one follows the other: no evidence of any lag.
    return best > 0.0 ? lag : 0;
}

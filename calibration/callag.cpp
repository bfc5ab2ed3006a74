#include "callag.h"

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMinimumOverlap = 5;
// Below this many lag-by-overlap products the direct sums are quicker than transforms.
constexpr double kDirectWork = 1 << 16;
// Transform scores this close to the best are weighed again by direct sums, so that rounding
// never picks a different lag than the direct sums would.
constexpr double kRecheckMargin = 1e-9;

// The search's buffers, kept from one search to the next: a run analyses logger after logger,
// and fresh megabytes cost more in page faults than the transforms themselves. The reference's
// transform is kept too, since every logger of a run is weighed against the same reference.
struct LagWorkspace
{
    std::vector<double> r, l;                  // differences of reference and logger
    std::vector<double> pr, prr, pl, pll;      // their prefix sums and sums of squares
    std::vector<double> refTransform, products; // transform of r; then the cross products
    std::vector<double> scores;                // transform scores per lag
    std::vector<double> transformedR;          // the r whose transform refTransform holds
    size_t transformedPeriod = 0;
};

LagWorkspace& Workspace()
{
    thread_local LagWorkspace workspace;
    return workspace;
}

void Differences(const QList<double>& values, std::vector<double>& out)
{
    out.clear();
    for (qsizetype i = 0; i + 1 < values.size(); ++i)
        out.push_back(values[i + 1] - values[i]);
}

void PrefixSums(const std::vector<double>& values, std::vector<double>& sums, std::vector<double>& squares)
{
    sums.assign(1, 0.0);
    squares.assign(1, 0.0);
    for (double x : values)
        sums.push_back(sums.back() + x), squares.push_back(squares.back() + x * x);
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
        : m_w(w), m_r(w.r), m_l(w.l), m_nR(int(m_r.size())), m_nL(int(m_l.size()))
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
        PrefixSums(m_r, m_w.pr, m_w.prr);
        PrefixSums(m_l, m_w.pl, m_w.pll);
        const std::vector<double>& products = CrossProducts();
        const size_t period = products.size();
        m_w.scores.assign(size_t(Last() - First() + 1), 0.0);
        for (int d = First(); d <= Last(); ++d) {
            if (!Weighed(d))
                continue;
            const int lo = Low(d), hi = High(d);
            Sums s;
            s.x = m_w.pr[size_t(hi + d)] - m_w.pr[size_t(lo + d)];
            s.xx = m_w.prr[size_t(hi + d)] - m_w.prr[size_t(lo + d)];
            s.y = m_w.pl[size_t(hi)] - m_w.pl[size_t(lo)];
            s.yy = m_w.pll[size_t(hi)] - m_w.pll[size_t(lo)];
            s.xy = products[(size_t(d) + period) % period];
            m_w.scores[size_t(d - First())] = Score(s, hi - lo);
        }
        return m_w.scores;
    }

private:
    // c[d] = sum over j of r[j + d] l[j], negative d wrapped to the end.
    const std::vector<double>& CrossProducts()
    {
        size_t period = 1;
        while (period < size_t(m_nR + m_nL))
            period <<= 1;
        std::vector<double>& a = m_w.refTransform;
        if (m_w.transformedPeriod != period || m_w.transformedR != m_r) {
            a.assign(period, 0.0);
            std::copy(m_r.begin(), m_r.end(), a.begin());
            gsl_fft_real_radix2_transform(a.data(), 1, period);
            m_w.transformedR = m_r;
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
    Differences(reference, workspace.r);
    Differences(logger, workspace.l);
    LagScorer scorer(workspace);
    if (scorer.Last() < 1 || scorer.First() > -1)
        return 0;
    const double lags = double(scorer.Last() - scorer.First() + 1);
    const bool direct = lags * double(std::min(reference.size(), logger.size())) < kDirectWork;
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
